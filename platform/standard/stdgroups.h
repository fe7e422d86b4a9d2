// The class library's group box, and the radio group: a group box holding one
// radio button per line of Items, laid out down Columns columns, with
// ItemIndex the checked one.
#pragma once

#include "customgroupbox.h"
#include "customradiogroup.h"
#include "stdtoggles.h"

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
class TRadioGroup : public TCustomRadioGroup<TCustomGroupBox, TRadioButton> {
    Q_OBJECT
    ZKV_CONTAINER_FOCUS_EVENTS
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    ~TRadioGroup() override;

    // -1 for none; a value outside the items checks none.
    void SetItemIndex(int value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value) { m_wordWrap = value; }
    // Kept; the focus itself goes to the checked button.
    void SetTabStop(bool value) override;

    void Loaded() override;

protected:
    void RebuildButtons() override;

private:
    void ButtonClicked(TRadioButton* button);

    bool m_wordWrap = false;
    bool m_updating = false;
};
