#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace QtTexts {

namespace {

// Qt's translations for the language of the default locale; none where they are not installed.
// Kept to ourselves rather than installed in the application: no other text of the program
// changes, and nothing is sent the language change that an installed translator brings.
const QTranslator *translations()
{
    static std::unique_ptr<QTranslator> loaded;
    static QString loadedFor;
    static bool tried = false;
    const QLocale locale;
    if (tried && locale.name() == loadedFor)
        return loaded.get();
    tried = true;
    loadedFor = locale.name();
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded = std::move(translator);
    else
        loaded.reset();
    return loaded.get();
}

} // namespace

QString translate(const char *context, const char *source)
{
    if (const QTranslator *translator = translations()) {
        const QString text = translator->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate(context, source);
}

QString shortcut(const QKeySequence &keys)
{
    // Qt names the keys in English here, where its translations are not installed; each name and
    // the "+" between them are Qt's texts of the shortcut class.
    QStringList names = keys.toString(QKeySequence::PortableText).split(u'+');
    for (QString &name : names)
        name = translate("QShortcut", name.toUtf8().constData());
    return names.join(translate("QShortcut", "+"));
}

} // namespace QtTexts
