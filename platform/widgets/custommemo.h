// The class library's multi-line edit on QPlainTextEdit: lines of text, word
// wrap, scroll bars by style, in the classic look (sunken client edge, window
// background).
#pragma once

#include "scrollingcontrol.h"
#include "stringlist.h"

#include <QPlainTextEdit>

class TCustomMemo : public TScrollingWidgetControl<QPlainTextEdit> {
    Q_OBJECT
    ZKV_CONTROL_PROPERTIES
    ZKV_CLICK_EVENTS
    ZKV_INPUT_EVENTS
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange DESIGNABLE false)

public:
    explicit TCustomMemo(QWidget* parent = nullptr);
    ~TCustomMemo() override;

    // The document's lines; a closing line break starts no line of its own.
    TStrings* Lines() const { return m_lines; }
    void SetLines(TStrings* value);
    // Lines joined by \n; \r\n and \r are taken as line breaks too.
    QString Text() const { return toPlainText(); }
    void SetText(const QString& value);

    // Bars always shown, as the classic edit shows the bars its style asks for.
    Vcl::TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(Vcl::TScrollStyle value);
    // Lines wrap at the client's edge, unless there is a horizontal bar.
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    // Without it Return goes to the form (Ctrl+Return still breaks the line).
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool value) { m_wantReturns = value; }
    // Without it Tab moves the focus on.
    bool WantTabs() const { return m_wantTabs; }
    bool WantsTab() const override { return m_wantTabs; }
    void SetWantTabs(bool value);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    // Characters the user can type or paste; 0 for no limit. Text set by the
    // program is taken whole.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value) { m_maxLength = qMax(0, value); }
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Vcl::TAlignment value);

    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }

    // A loaded memo shows its first line with the caret before it.
    void Loaded() override;

protected:
    virtual void Change();
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateWrapping();
    // Characters still allowed, after replacing the selection.
    int Room() const;

    TStrings* m_lines;
    Vcl::TScrollStyle m_scrollBars = Vcl::ssNone;
    bool m_wordWrap = true;
    bool m_wantReturns = true;
    bool m_wantTabs = false;
    int m_maxLength = 0;
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    TNotifyEvent m_onChange;
};
