#include "textexport.h"

#include "elements.h"
#include "fieldvalues.h"
#include "numbers.h"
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

QString temperatureValue(const QString &storedKelvin, temperature::Unit unit)
{
    if (unit == temperature::Unit::Kelvin || !numbers::parse(storedKelvin))
        return storedKelvin;
    return elements::shownIn(elements::BoilingPoint, storedKelvin, unit, QLocale::c()) + QLatin1Char(' ')
           + temperature::symbol(unit);
}

} // namespace velmora::textexport
