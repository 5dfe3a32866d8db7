// Layout of the package page (content page 5 and tool-bar page 5).
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

void Window1::createPackagesPage() {}
