// Layout of the notes page (content page 2 and tool-bar page 2).
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

void Window1::createNotesPage() {}
