#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace ClipboardText {

namespace {

QClipboard::Mode modeOf(Source source)
{
    return source == Source::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

Reader &reader()
{
    static Reader chosen;
    return chosen;
}

} // namespace

void useReader(Reader chosen)
{
    reader() = std::move(chosen);
}

void read(Source source, Done done)
{
    if (reader().read)
        return reader().read(source, std::move(done));
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (source == Source::Selection && !clipboard->supportsSelection())
        return done(std::nullopt);
    done(clipboard->text(modeOf(source)));
}

bool mayHaveText(Source source)
{
    if (reader().mayHaveText)
        return reader().mayHaveText(source);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(modeOf(source));
    return data && data->hasText();
}

} // namespace ClipboardText
