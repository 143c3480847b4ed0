// Texts that Qt's own widgets show (the items of a line edit's menu), in the user's language as
// those widgets show them: from Qt's translations where they are installed for the language of
// the default locale (the user's, unless the program sets another), and as written otherwise.
#pragma once

#include <QKeySequence>
#include <QString>

namespace QtTexts {

// `source`, one of Qt's texts of the class `context` ("QLineEdit"), in the user's language. The
// translations are read when a text is first asked for, not at start-up, and again when the
// default locale's language has changed since.
QString translate(const char *context, const char *source);

// The keys of `keys` as Qt's menus show them beside an item, with the key names in the user's
// language ("Strg+Z" under a German locale).
QString shortcut(const QKeySequence &keys);

} // namespace QtTexts
