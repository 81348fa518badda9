#include "filechooser.h"

#include "programfolder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velmora {
namespace {

SaveFileChooser &chooser()
{
    static SaveFileChooser c;
    return c;
}

// "PNG picture (*.png)" gives "png".
QString suffixOf(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

QString chooseFileToSave(QWidget *owner, const QString &title, const QString &start, const QStringList &filters)
{
    if (chooser())
        return chooser()(owner, title, start, filters);
    QFileDialog dialog(owner, title, start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(suffixOf(filters.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

void setSaveFileChooser(SaveFileChooser c) { chooser() = std::move(c); }

QString plainFileName(const QString &name)
{
    QString plain = name;
    for (QChar &c : plain) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (plain.isEmpty() || plain.startsWith(QLatin1Char('.')))
        plain.prepend(QLatin1Char('_'));
    return plain;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt names ~/Pictures even where the desktop has none.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return ProgramFolder::path(ProgramFolder::Folder::Documents);
}

} // namespace velmora
