#include "textexport.h"

#include "programfolder.h"

namespace velmora::textexport {

QString fileName(const QString &elementName)
{
    QString name = elementName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name + QStringLiteral(".txt");
}

QString filePath(const QString &elementName)
{
    return ProgramFolder::document(fileName(elementName));
}

} // namespace velmora::textexport
