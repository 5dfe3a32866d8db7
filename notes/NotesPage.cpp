// Handlers of the notes page.
#include "app/Window1.h"

void Window1::attachNotesHandlers() {}
