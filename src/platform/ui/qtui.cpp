// Qt widget implementation of the user interface adapter.
#include "platform/ui/qtui.h"

#include "platform/filefilter.h"
#include "platform/paths.h"
#include "platform/ui/messagedialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {
QString captionOr(const QString &caption)
{
    // Example: message("Saved") is captioned with kProgramTitle, while an explicit caption is used
    // as given.
    return caption.isEmpty() ? kProgramTitle : caption;
}
} // namespace

CQtUi::CQtUi(QWidget *parent) : m_parent(parent) {}

CQtUi::~CQtUi()
{
    // Override cursors stack in Qt. A wait cursor still on at destruction would otherwise outlive
    // this adapter.
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

void CQtUi::message(const QString &text, const QString &caption)
{
    CMessageDialog box(captionOr(caption), text, QDialogButtonBox::Ok, m_parent);
    box.exec();
}

bool CQtUi::askYesNo(const QString &text, const QString &caption)
{
    CMessageDialog box(captionOr(caption), text, QDialogButtonBox::Yes | QDialogButtonBox::No, m_parent);
    box.exec();
    // Only Yes gives true; No, Escape and closing the box all give false.
    return box.pressed() == QDialogButtonBox::Yes;
}

int CQtUi::askChoice(const QString &text, const QStringList &answers, const QString &caption)
{
    // Cancel is the only standard button, so Cancel or closing leaves chosen() at -1.
    CMessageDialog box(captionOr(caption), text, QDialogButtonBox::Cancel, m_parent);
    box.addAnswers(answers);
    box.exec();
    return box.chosen();
}

QString CQtUi::openFileName(const QString &filter, const QString &defaultExtension)
{
    const QString chosen = QFileDialog::getOpenFileName(
        m_parent, QString(), CPaths::documentsFolder(),
        CFileFilter::toQtFilters(filter).join(QStringLiteral(";;")));
    return CFileFilter::withDefaultExtension(chosen, defaultExtension);
}

QString CQtUi::saveFileName(const QString &filter, const QString &defaultExtension,
                            const QString &proposedName)
{
    // The documents folder and the proposed name are joined directly; no separator is added here.
    const QString start = CPaths::documentsFolder()
        + CFileFilter::withDefaultExtension(proposedName, defaultExtension);
    const QString chosen = QFileDialog::getSaveFileName(
        m_parent, QString(), start, CFileFilter::toQtFilters(filter).join(QStringLiteral(";;")));
    return CFileFilter::withDefaultExtension(chosen, defaultExtension);
}

void CQtUi::setWaitCursor(bool on)
{
    // Keeps each set paired with one restore, since a second setOverrideCursor would need a second
    // restore.
    if (on == m_waitCursor)
        return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool CQtUi::openUrl(const QString &url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl target;
    if (scheme.match(url).hasMatch()) {
        target = QUrl(url, QUrl::TolerantMode);
    } else {
        // Example: "help/index.html#top" opens the local file help/index.html with fragment "top".
        const qsizetype hash = url.indexOf(QLatin1Char('#'));
        target = QUrl::fromLocalFile(hash < 0 ? url : url.left(hash));
        if (hash >= 0)
            target.setFragment(url.mid(hash + 1));
    }
    // An invalid URL is never handed to the desktop.
    return target.isValid() && QDesktopServices::openUrl(target);
}

bool CQtUi::startProcess(const QString &program, const QStringList &arguments)
{
    // The started program is not tied to this object's lifetime.
    return QProcess::startDetached(program, arguments);
}
