// The class library's group box, and the radio group: a group box holding one
// radio button per line of Items, laid out down Columns columns, with
// ItemIndex the checked one.
#pragma once

#include "customgroupbox.h"
#include "stringlist.h"

#include <QList>

class TRadioButton;

// OnEnter and OnExit of a container: the focus moving into one of its
// controls from outside it, and out of them again.
#define ZKV_CONTAINER_FOCUS_EVENTS                                                                 \
    Q_PROPERTY(TNotifyEvent OnEnter READ OnEnter WRITE SetOnEnter DESIGNABLE false)                \
    Q_PROPERTY(TNotifyEvent OnExit READ OnExit WRITE SetOnExit DESIGNABLE false)

// Raises a container's OnEnter and OnExit as the focus crosses its edge.
void WatchFocusWithin(TControl* container);

/// A captioned etched frame round other controls.
class TGroupBox : public TCustomGroupBox {
    Q_OBJECT
    ZKV_CONTAINER_FOCUS_EVENTS

public:
    explicit TGroupBox(QWidget* parent = nullptr);
};

// The most item buttons a radio group builds. A description is outside text:
// items past this many are kept in Items, but get no button.
constexpr int kMaxRadioGroupButtons = 1024;

/// A group box of radio buttons made from a list of captions, in columns.
class TRadioGroup : public TCustomGroupBox {
    Q_OBJECT
    ZKV_CONTAINER_FOCUS_EVENTS
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    ~TRadioGroup() override;

    // 1 to 16; a change lays the buttons out again.
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    // -1 for none; a value outside the items checks none.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    TStrings* Items() const;
    void SetItems(TStrings* value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value) { m_wordWrap = value; }
    // Kept; the focus itself goes to the checked button.
    void SetTabStop(bool value) override;

    // The item buttons, in item order (at most kMaxRadioGroupButtons).
    const QList<TRadioButton*>& Buttons() const { return m_buttons; }

    void Loaded() override;

protected:
    void CMEnabledChanged() override;
    void CMFontChanged() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ItemsChanged();
    void RebuildButtons();
    void LayOutButtons();
    void ButtonClicked(TRadioButton* button);

    TStringList* m_items;
    QList<TRadioButton*> m_buttons;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_wordWrap = false;
    bool m_updating = false;
};
