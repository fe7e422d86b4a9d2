// What a viewer shows for a component whose class it does not know: a frame at
// the component's bounds with its names in it, holding the component's
// children. The form reader makes one in a lenient read (formreader.h); no
// description names this class.
#pragma once

#include "control.h"

#include <QWidget>

class QPainter;

/// Stands in for a component of an unknown class, at the place it was given.
class TPlaceholder : public TWidgetControl<QWidget> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    Q_PROPERTY(QString ClassName READ ClassName)

public:
    TPlaceholder(const QString& className, QWidget* parent = nullptr);

    // The class the description named.
    QString ClassName() const { return m_className; }
    // "Name: TClass", or the class alone for a component without a name.
    QString Label() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFrame(QPainter& painter);
    void PaintLabel(QPainter& painter);

    QString m_className;
};
