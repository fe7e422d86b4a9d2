// The space around and inside a control that its parent's layout respects:
// margins kept clear around an aligned control, the padding a container keeps
// inside its client area, and the limits of a control's size.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

// Four distances, each announced through Changed when it changes.
class TMargins : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)

public:
    // The class library keeps 3 pixels around a control that aligns with margins.
    static constexpr int kDefaultMargin = 3;

    explicit TMargins(QObject* parent = nullptr, int initial = kDefaultMargin);

    int Left() const { return m_margins.left(); }
    void SetLeft(int value);
    int Top() const { return m_margins.top(); }
    void SetTop(int value);
    int Right() const { return m_margins.right(); }
    void SetRight(int value);
    int Bottom() const { return m_margins.bottom(); }
    void SetBottom(int value);

    QMargins Value() const { return m_margins; }
    void Assign(const TMargins& other);

signals:
    void Changed();

private:
    void Set(QMargins value);

    QMargins m_margins;
};

// A container's padding: the same four distances, none by default.
class TPadding : public TMargins {
    Q_OBJECT
public:
    explicit TPadding(QObject* parent = nullptr)
        : TMargins(parent, 0)
    {
    }
};

// The smallest and largest size a control may take; 0 leaves a side unlimited.
class TSizeConstraints : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE SetMaxHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)

public:
    explicit TSizeConstraints(QObject* parent = nullptr);

    int MaxHeight() const { return m_maxHeight; }
    void SetMaxHeight(int value);
    int MaxWidth() const { return m_maxWidth; }
    void SetMaxWidth(int value);
    int MinHeight() const { return m_minHeight; }
    void SetMinHeight(int value);
    int MinWidth() const { return m_minWidth; }
    void SetMinWidth(int value);

    // `size` within the limits; a minimum wins over a smaller maximum.
    QSize Constrain(QSize size) const;
    bool IsEmpty() const { return !m_maxHeight && !m_maxWidth && !m_minHeight && !m_minWidth; }
    void Assign(const TSizeConstraints& other);

signals:
    void Changed();

private:
    void Set(int& member, int value);

    int m_maxHeight = 0;
    int m_maxWidth = 0;
    int m_minHeight = 0;
    int m_minWidth = 0;
};
