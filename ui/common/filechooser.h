#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file dialog that asks where to save: a seam, so that tests answer it without a desktop.
namespace velmora {

// Asks for a file to save to, starting at `start` (a folder and a suggested name), offering
// `filters` ("PNG picture (*.png)"), the first chosen. A name typed without an extension gets the
// chosen filter's; an existing file is replaced only once the user agrees. The path chosen, or an
// empty text when the user cancels.
using SaveFileChooser = std::function<QString(QWidget *owner, const QString &title, const QString &start,
                                              const QStringList &filters)>;

QString chooseFileToSave(QWidget *owner, const QString &title, const QString &start, const QStringList &filters);

// Replaces the dialog; an empty chooser puts the real one back.
void setSaveFileChooser(SaveFileChooser chooser);

// A plain file name for what a file holds ("Density"), to suggest in the dialog: path separators
// and control characters become "_", and a name that is empty or starts with "." (which would hide
// the file) gets a leading "_".
QString plainFileName(const QString &name);

// Where a file dialog for pictures starts: the user's pictures folder, or where there is none the
// documents folder (or the home folder).
QString picturesFolder();

} // namespace velmora
