#include "workingcopies.h"

#include "programfolder.h"

#include <QFile>

namespace velmora::workingcopies {

using File = ProgramFolder::File;

std::vector<Copy> of(language::Language language)
{
    return {{ProgramFolder::file(File::ZarthSource, language), ProgramFolder::file(File::Zarth, language)},
            {ProgramFolder::file(File::PropSource, language), ProgramFolder::file(File::Prop, language)}};
}

DecodeResult decode(const std::vector<Copy> &copies)
{
    for (const Copy &copy : copies) {
        DecodeResult result = DecodeDataFile(copy.source, copy.target);
        if (!result.ok) {
            for (const Copy &made : copies)
                QFile::remove(made.target);
            return result;
        }
    }
    return {true, {}, {}};
}

DecodeResult use(language::Language language)
{
    DecodeResult result{true, {}, {}};
    if (language != language::Language::English)
        result = decode(of(language));
    if (result.ok)
        language::setCurrent(language);
    return result;
}

void removeAll()
{
    for (language::Language language : language::All) {
        for (const Copy &copy : of(language))
            QFile::remove(copy.target);
    }
}

} // namespace velmora::workingcopies
