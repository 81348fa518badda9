#pragma once

#include "programfolder.h"

#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

// Temporary folders for one test: the program's files go there instead of beside the test
// executable or into the home folder, and the preferences store is a fresh one inside.
//
// The scrambled data of every language is copied, and the language of the element data is English
// until a test chooses another with useLanguage().
//
// OneFolder: the program folder, the data folder and the documents folder are all the one
// temporary folder, so that file("cd.txt") finds the notes and file("zarthen.per") the data.
// Separate: each is a folder of its own below it ("program", "data", "documents"), for the tests
// of what goes where; file(name) then names a file in the data folder. Either way the earlier
// install's folder is "earlier" below it, and not made.
class TestFolder final
{
public:
    enum class Data { Scrambled, None };
    enum class Layout { OneFolder, Separate };

    // Scrambled: the build's scrambled element data is copied into the program folder. None:
    // the folders are empty.
    explicit TestFolder(Data data = Data::Scrambled, Layout layout = Layout::OneFolder);
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    // The data folder (in OneFolder, the one folder).
    QString path() const;
    QString path(ProgramFolder::Folder folder) const;
    // A file in the data folder; an absolute path stays as it is.
    QString file(const QString &name) const;
    QString file(ProgramFolder::Folder folder, const QString &name) const;

    // Decodes the scrambled data into the working copies, as start-up does.
    bool decode() const;
    // Decodes the language's working copies and makes it the language of the element data, as a
    // start in that language does.
    bool useLanguage(language::Language language) const;

    // The text of a file in the data folder (or of an absolute path), or "<missing>".
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    ProgramFolder::Folders m_folders;
};

// The folder the build lays the program out in, and the source tree.
QString builtProgramFolder();
QString sourceFolder();

} // namespace velmora::test
