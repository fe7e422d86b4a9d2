// The class library's one-line edit on QLineEdit.
#pragma once

#include "control.h"

#include <QLineEdit>

// Text, read-only state, selection and the modified flag are read straight from QLineEdit, so they
// hold whichever interface changed them. The fields below keep what Qt has no equal for, or what
// was last asked for.
class TCustomEdit : public TWidgetControl<QLineEdit> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString Caption READ Text WRITE SetText STORED false)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)

public:
    // ecNormal leaves text as it is: going from ecUpperCase back to ecNormal does not bring
    // lower-case letters back.
    enum TEditCharCase : int { ecNormal, ecUpperCase, ecLowerCase };
    Q_ENUM(TEditCharCase)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TCustomEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Text set in any way takes the case CharCase gives, as typed text does.
    void SetText(const QString& value);
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value) { m_hideSelection = value; }
    // Qt's setMaxLength() sets it too; Qt's 32767 reads as 0, no limit.
    int MaxLength() const;
    // Negative values count as 0. Qt cuts text that is already longer than the new limit.
    void SetMaxLength(int value);
    // Qt's setEchoMode() sets it too: Qt's password modes read as Qt's own
    // password character.
    QString PasswordChar() const;
    // Keeps just the first character, so "**" becomes "*"; an empty string shows the text again.
    void SetPasswordChar(const QString& value);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);

    // The cursor position when nothing is selected, where Qt's selectionStart() would give -1.
    int SelStart() const;
    // Drops the selection and keeps the position within the text, so set this before SelLength,
    // not after.
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const { return selectedText(); }
    void SelectAll() { selectAll(); }
    // Qt's flag: an edit by the user sets it, and SetText clears it only when the text really
    // differs.
    bool Modified() const { return isModified(); }

    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

protected:
    // Runs on every textChanged and calls OnChange; an override that leaves out the inherited call
    // silences that event.
    virtual void Change();
    // The native edit is rebuilt: text stays, the selection is lost.
    void CreateWnd() override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_autoSelect = true;
    bool m_autoSize = true;
    TEditCharCase m_charCase = ecNormal;
    bool m_hideSelection = true;
    // As last given to SetMaxLength, never negative; 0 matches Qt's initial limit of 32767.
    int m_maxLength = 0;
    QString m_passwordChar;
    // Matches the frame a new QLineEdit has, so the constructor need not set it.
    TBorderStyle m_borderStyle = bsSingle;
    TNotifyEvent m_onChange;
};
