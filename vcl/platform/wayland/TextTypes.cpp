#include "TextTypes.h"

namespace TextTypes {

namespace {

// How good a type is: 0 is the best; -1 for none that is read.
int rankOf(const QByteArray &type)
{
    if (type == "UTF8_STRING")
        return 1;
    if (type == "STRING")
        return 3;
    // A MIME type: its name and parameters are compared without case, blanks around them left
    // out; only the charset says anything here.
    const QList<QByteArray> parts = type.split(';');
    if (parts.first().trimmed().toLower() != "text/plain")
        return -1;
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed().toLower();
        if (parameter.startsWith("charset="))
            charset = parameter.mid(8).trimmed();
    }
    if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
        charset = charset.mid(1, charset.size() - 2);
    if (charset.isEmpty())
        return 2;
    return charset == "utf-8" || charset == "utf8" ? 0 : -1;
}

} // namespace

std::optional<Choice> choose(const QList<QByteArray> &offered)
{
    std::optional<Choice> best;
    int bestRank = -1;
    for (const QByteArray &type : offered) {
        const int rank = rankOf(type);
        if (rank >= 0 && (bestRank < 0 || rank < bestRank)) {
            bestRank = rank;
            best = Choice{type, rank == 3 ? Encoding::Latin1 : Encoding::Utf8};
        }
    }
    return best;
}

} // namespace TextTypes
