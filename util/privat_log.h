#pragma once
// Developer diagnostics of the utility module; never shown to the user.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrivat)
