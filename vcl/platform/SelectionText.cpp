#include "SelectionText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace SelectionText {

namespace {

QClipboard::Mode modeOf(Selection selection)
{
    return selection == Selection::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

} // namespace

bool ownedHere(Selection selection)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return selection == Selection::Clipboard ? clipboard->ownsClipboard()
                                             : clipboard->ownsSelection();
}

QString textFromQt(Selection selection)
{
    return QGuiApplication::clipboard()->text(modeOf(selection));
}

bool qtHasText(Selection selection)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(modeOf(selection));
    return data && data->hasText();
}

} // namespace SelectionText
