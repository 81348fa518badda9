#include "testfolder.h"

#include "profile.h"
#include "scrambled.h"
#include "workingcopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace velmora::test {

using Folder = ProgramFolder::Folder;
using File = ProgramFolder::File;

QString builtProgramFolder() { return QStringLiteral(VELMORA_TEST_PROGRAM_DIR); }
QString sourceFolder() { return QStringLiteral(VELMORA_TEST_SOURCE_DIR); }

TestFolder::TestFolder(Data data, Layout layout)
{
    const QString root = m_dir.path();
    if (layout == Layout::OneFolder) {
        m_folders = {root, root, root, {}};
    } else {
        m_folders = {root + QStringLiteral("/program"), root + QStringLiteral("/data"),
                     root + QStringLiteral("/documents"), {}};
        for (const QString &folder : {m_folders.program, m_folders.data, m_folders.documents})
            QDir().mkpath(folder);
    }
    m_folders.earlier = root + QStringLiteral("/earlier");
    ProgramFolder::setPaths(m_folders);
    if (data == Data::Scrambled) {
        for (language::Language language : language::All) {
            for (File source : {File::ZarthSource, File::PropSource, File::Catalogue}) {
                // English needs no catalogue: its texts are the code's.
                if (source == File::Catalogue && language == language::Language::English)
                    continue;
                const QString copy = ProgramFolder::file(source, language);
                const QString built = QDir(ProgramFolder::path()).relativeFilePath(copy);
                QDir().mkpath(QFileInfo(copy).path());
                QFile::copy(builtProgramFolder() + QLatin1Char('/') + built, copy);
            }
        }
    }
    language::setCurrent(language::Language::English);
    const QString settings = root + QStringLiteral("/settings");
    QDir().mkpath(settings);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    profile::setLockFile(QString());
    profile::clearCache();
}

TestFolder::~TestFolder()
{
    language::setCurrent(language::Language::English);
    ProgramFolder::setPaths({});
    profile::setLockFile(QString());
    profile::clearCache();
}

QString TestFolder::path() const { return m_folders.data; }

QString TestFolder::path(Folder folder) const
{
    switch (folder) {
    case Folder::Program: return m_folders.program;
    case Folder::Data: return m_folders.data;
    case Folder::Documents: return m_folders.documents;
    case Folder::Earlier: return m_folders.earlier;
    }
    return {};
}

QString TestFolder::file(const QString &name) const { return QDir(m_folders.data).filePath(name); }

QString TestFolder::file(Folder folder, const QString &name) const { return QDir(path(folder)).filePath(name); }

bool TestFolder::decode() const
{
    for (const auto &[source, target] : {std::pair{File::ZarthSource, File::Zarth}, std::pair{File::PropSource, File::Prop}}) {
        if (!DecodeDataFile(ProgramFolder::file(source), ProgramFolder::file(target)).ok)
            return false;
    }
    return true;
}

bool TestFolder::useLanguage(language::Language language) const { return workingcopies::use(language).ok; }

QByteArray TestFolder::read(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace velmora::test
