// Handlers of the appointments page.
#include "app/Window1.h"

void Window1::attachAppointmentsHandlers() {}
