// Reading the text on the clipboard or in the primary selection for a paste, without waiting on
// the program that holds it: the text comes later, from the event loop, so that the window goes
// on drawing, answering and closing while that program is slow or stuck.
//
// How it is read is the platform's to say, with useReader(); until it says, Qt's clipboard is
// asked and answers at once, which means waiting for the program that holds the text.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ClipboardText {

enum class Source { Clipboard, Selection };

// Runs once for every read, in the order of the reads from one source: with the text once it has
// come (empty where the holder has none), or with none where none comes (no holder, no answer
// within the reader's patience, an answer that is not text or is too large to paste).
using Done = std::function<void(const std::optional<QString> &text)>;

struct Reader {
    std::function<void(Source, Done)> read;
    // Whether there may be text to paste, asked without waiting on another program.
    std::function<bool(Source)> mayHaveText;
};

void useReader(Reader reader);

void read(Source source, Done done);
bool mayHaveText(Source source);

} // namespace ClipboardText
