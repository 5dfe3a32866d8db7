// Layout of the appointments page (content page 3 and tool-bar page 3) and its two timers.
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

void Window1::createAppointmentsPage() {}
