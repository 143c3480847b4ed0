// What the platforms' readers of the clipboard and the primary selection have in common: which
// of the two is read, and what runs with its text.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace SelectionText {

enum class Selection { Clipboard, Primary };

// Runs once for every read: with the text once it has come (empty where the holder has none), or
// with none where none comes (no holder, no answer within the reader's patience, an answer that
// is not text or passes the bound on a paste).
using Done = std::function<void(const std::optional<QString> &text)>;

// Whether the program itself holds the selection: Qt then has its text at hand.
bool ownedHere(Selection selection);
// What Qt's clipboard says, which waits on another holder: where the program holds the text, or
// where a platform's own reader cannot be had.
QString textFromQt(Selection selection);
bool qtHasText(Selection selection);

} // namespace SelectionText
