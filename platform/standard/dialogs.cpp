/*
 * Turns the properties of a dialog into a question, puts it to a replaceable function or to Qt's
 * own dialog, and stores an accepted answer back in the properties. Each kind of dialog has one
 * function slot for the whole program, and an empty slot means Qt's dialog. OnShow runs before the
 * choice and OnClose after it, on a cancel too. The answer is stored only after OnClose, so that
 * handler still sees the old values.
 */
#include "dialogs.h"

#include "dialogparent.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QWidget>

namespace {

// A local static is built on first use, so the slot can be set or read during start-up whatever
// the order in which files are initialised. The reference lets SetExecutor assign to it.
TOpenDialog::Executor& CurrentFileExecutor()
{
    static TOpenDialog::Executor executor;
    return executor;
}

TFontDialog::Executor& CurrentFontExecutor()
{
    static TFontDialog::Executor executor;
    return executor;
}

std::optional<TOpenDialog::Answer> RunQtFileDialog(QWidget* parent,
                                                   const TOpenDialog::Request& request)
{
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving needs AnyFile, since the name may not exist yet; it also outranks multiSelect.
    dialog.setFileMode(request.save          ? QFileDialog::AnyFile
                       : request.multiSelect ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
    // Qt asks before overwriting unless told not to, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    // Hidden is added to the filter in force; alone it would drop the flags that list files and
    // folders.
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.filters.isEmpty()) {
        dialog.setNameFilters(request.filters);
        dialog.selectNameFilter(request.filters.value(request.filter));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The index is -1 when the dialog's filter is not among those requested, as when none were
    // given; Execute then keeps FilterIndex.
    return TOpenDialog::Answer{dialog.selectedFiles(),
                               int(request.filters.indexOf(dialog.selectedNameFilter()))};
}

Vcl::TFontStyles StylesOf(const QFont& font)
{
    Vcl::TFontStyles style;
    style.setFlag(Vcl::fsBold, font.bold());
    style.setFlag(Vcl::fsItalic, font.italic());
    style.setFlag(Vcl::fsUnderline, font.underline());
    style.setFlag(Vcl::fsStrikeOut, font.strikeOut());
    return style;
}

} // namespace

// ---- TOpenDialog -----------------------------------------------------------

TOpenDialog::TOpenDialog(QObject* owner)
    : QObject(owner)
    , TComponent(this)
{
    SetOwner(TComponent::From(owner));
}

QStringList TOpenDialog::QtFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs and an unpaired last one is dropped, so an empty Filter gives no
    // filters. "Logs|*.log;*.txt" becomes "Logs (*.log *.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the name: a
        // description that shows them already keeps its own.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        filters << (description.endsWith(shown) ? description
                                                : QStringLiteral("%1 %2").arg(description, shown));
    }
    return filters;
}

bool TOpenDialog::Execute()
{
    Request request;
    request.save = IsSaveDialog();
    request.title = m_title;
    request.fileName = m_fileName;
    // InitialDir comes first, then the folder of an absolute FileName, then the current directory.
    request.folder = !m_initialDir.isEmpty() ? m_initialDir
                     : !m_fileName.isEmpty() && QFileInfo(m_fileName).isAbsolute()
                         ? QFileInfo(m_fileName).path()
                         : QDir::currentPath();
    request.filters = QtFilters(m_filter);
    // From counting by 1 to counting by 0, held within the list: with three filters, 7 gives 2 and
    // 0 gives 0. The inner qMax keeps the upper bound from being -1 when there are no filters.
    request.filter = qBound(0, m_filterIndex - 1, qMax(0, int(request.filters.size()) - 1));
    request.multiSelect = m_options.testFlag(ofAllowMultiSelect);
    request.overwritePrompt = m_options.testFlag(ofOverwritePrompt);
    request.showHidden = m_options.testFlag(ofForceShowHidden);
    if (m_onShow)
        m_onShow(this);
    const Executor& executor = CurrentFileExecutor();
    const std::optional<Answer> answer =
        executor ? executor(request) : RunQtFileDialog(DialogParent(parent()), request);
    if (m_onClose)
        m_onClose(this);
    // An accepted answer without files counts as a cancel, so constFirst below has an element to
    // return.
    if (!answer || answer->files.isEmpty())
        return false;
    m_files = answer->files;
    // Only names without a suffix are extended: with "txt", "report" becomes "report.txt" but
    // "report.v2" stays.
    if (!m_defaultExt.isEmpty())
        for (QString& file : m_files)
            if (QFileInfo(file).suffix().isEmpty())
                file += QLatin1Char('.') + m_defaultExt;
    m_fileName = m_files.constFirst();
    if (answer->filter >= 0)
        m_filterIndex = answer->filter + 1;
    return true;
}

void TOpenDialog::SetExecutor(Executor executor)
{
    // The slot serves open and save dialogs alike and keeps the function until the next call.
    CurrentFileExecutor() = std::move(executor);
}

TSaveDialog::TSaveDialog(QObject* owner)
    : TOpenDialog(owner)
{
}

// ---- TFontDialog -----------------------------------------------------------

TFontDialog::TFontDialog(QObject* owner)
    : QObject(owner)
    , TComponent(this)
    , m_font(new TFont(this))
{
    SetOwner(TComponent::From(owner));
    m_font->setObjectName(QStringLiteral("Font"));
}

void TFontDialog::SetFont(TFont* value)
{
    // The contents are assigned and m_font stays the same object, so pointers obtained from Font
    // remain good. Null is ignored.
    if (value)
        m_font->Assign(*value);
}

bool TFontDialog::Execute()
{
    const QFont initial = m_font->ToQFont();
    if (m_onShow)
        m_onShow(this);
    const Executor& executor = CurrentFontExecutor();
    std::optional<QFont> chosen;
    if (executor) {
        chosen = executor(initial, m_options);
    } else {
        QFontDialog::FontDialogOptions qtOptions;
        qtOptions.setFlag(QFontDialog::MonospacedFonts, m_options.testFlag(fdFixedPitchOnly));
        qtOptions.setFlag(QFontDialog::ScalableFonts, m_options.testFlag(fdScalableOnly));
        bool accepted = false;
        const QFont font =
            QFontDialog::getFont(&accepted, initial, DialogParent(parent()), QString(), qtOptions);
        if (accepted)
            chosen = font;
    }
    if (m_onClose)
        m_onClose(this);
    if (!chosen)
        return false;
    m_font->SetName(chosen->family());
    // A QFont sized in pixels reports a point size of -1. Its size then goes in as a negative
    // height, which by the class library's convention measures the characters without internal
    // leading: 16 pixels become -16.
    if (chosen->pointSize() > 0)
        m_font->SetSize(chosen->pointSize());
    else if (chosen->pixelSize() > 0)
        m_font->SetHeight(-chosen->pixelSize());
    m_font->SetStyle(StylesOf(*chosen));
    return true;
}

void TFontDialog::SetExecutor(Executor executor)
{
    CurrentFontExecutor() = std::move(executor);
}
