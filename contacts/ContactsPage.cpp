// Handlers of the contacts page.
#include "app/Window1.h"

void Window1::attachContactsHandlers() {}
