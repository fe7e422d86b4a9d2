#include "colordialog.h"

#include "dialogparent.h"
#include "registry.h"

#include <QColorDialog>
#include <QWidget>

ZKV_REGISTER_CLASS(TColorDialog)

namespace {

TColorDialog::Executor& CurrentExecutor()
{
    static TColorDialog::Executor executor;
    return executor;
}

// Qt's dialog always shows its custom colours and gives solid ones, so the
// options have nothing to switch there; they are kept for reading back.
std::optional<QColor> RunQtDialog(QWidget* parent, QColor initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace

TColorDialog::TColorDialog(QObject* owner)
    : QObject(owner)
    , TComponent(this)
{
    SetOwner(TComponent::From(owner));
}

bool TColorDialog::Execute()
{
    const QColor initial = ToQColor(m_color);
    const Executor& executor = CurrentExecutor();
    const std::optional<QColor> chosen =
        executor ? executor(initial, m_options) : RunQtDialog(DialogParent(parent()), initial);
    if (m_onClose)
        m_onClose(this);
    if (!chosen || !chosen->isValid())
        return false;
    m_color = FromQColor(*chosen);
    return true;
}

void TColorDialog::SetExecutor(Executor executor)
{
    CurrentExecutor() = std::move(executor);
}
