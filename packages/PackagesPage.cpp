// Handlers of the package page.
#include "app/Window1.h"

void Window1::attachPackagesHandlers() {}
