// Layout of the contacts page (content page 4 and tool-bar page 4).
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

void Window1::createContactsPage() {}
