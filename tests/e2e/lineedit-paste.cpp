// lineedit-paste [primary]: what a line edit holds after a paste of the clipboard (or the
// primary selection) as Qt's clipboard gives it, written to stdout as UTF-8; the oracle of the
// paste tests. Its length is not limited.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <limits>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    if (argc > 1)
        edit.insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    else
        edit.paste();
    const QByteArray text = edit.text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    // Without the teardown: in the sanitizer build, what Qt's libraries keep would be reported.
    std::_Exit(0);
}
