// Lists of strings, each with an optional data object, as the class library's
// TStrings and TStringList.
//
// TStrings leaves the storage to a subclass: a control that keeps its strings
// itself (a list box's rows, a memo's lines) derives from it and implements the
// hooks Get, GetCount, Put, Insert, Delete and Clear, and optionally GetObject,
// PutObject and SetUpdateState. Everything else (Add, IndexOf, Text, Strings,
// Assign, ...) is built on the hooks. A control that only needs to hear about
// changes holds a TStringList and connects to Changed instead.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TStrings : public QObject {
    Q_OBJECT
    // Every string, as a form description's Items.Strings = ('a' 'b') gives them.
    Q_PROPERTY(QStringList Strings READ StringList WRITE SetStrings)
    // The strings joined by line breaks; setting splits at \n, \r\n or \r.
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Count READ Count)

public:
    explicit TStrings(QObject* parent = nullptr);

    int Count() const { return GetCount(); }
    Q_INVOKABLE QString Strings(int index) const { return Get(index); }
    Q_INVOKABLE virtual void Put(int index, const QString& s) = 0;
    // The data pointer of a string; the list does not own it.
    Q_INVOKABLE QObject* Objects(int index) const { return GetObject(index); }
    Q_INVOKABLE virtual void PutObject(int index, QObject* object);

    // Returns the index the string went to.
    Q_INVOKABLE virtual int Add(const QString& s);
    Q_INVOKABLE int AddObject(const QString& s, QObject* object);
    Q_INVOKABLE virtual void Insert(int index, const QString& s) = 0;
    Q_INVOKABLE void InsertObject(int index, const QString& s, QObject* object);
    Q_INVOKABLE virtual void Delete(int index) = 0;
    Q_INVOKABLE virtual void Clear() = 0;
    // Case-insensitive, as the class library compares; -1 when absent.
    Q_INVOKABLE virtual int IndexOf(const QString& s) const;
    Q_INVOKABLE int IndexOfObject(QObject* object) const;

    // Batches changes: one Changing when the first batch starts, one Changed
    // when the last one ends, nothing in between.
    Q_INVOKABLE void BeginUpdate();
    Q_INVOKABLE void EndUpdate();

    void Assign(const TStrings& source);
    void AddStrings(const QStringList& strings);
    QStringList StringList() const;
    void SetStrings(const QStringList& strings);
    QString Text() const;
    void SetText(const QString& text);

signals:
    void Changing();
    void Changed();

protected:
    virtual QString Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual QObject* GetObject(int index) const;
    // Called when a batch starts (true) and ends (false); by default it emits
    // Changing and Changed.
    virtual void SetUpdateState(bool updating);

    int UpdateCount() const { return m_updateCount; }
    // For implementations: emit Changing / Changed unless inside a batch.
    void NotifyChanging();
    void NotifyChanged();
    // Throws EListError "List index out of bounds (index)".
    [[noreturn]] static void IndexError(int index);
    // Throws EOutOfResources "Unable to insert a line": what a native list
    // says when asked to insert outside its rows.
    [[noreturn]] static void InsertError();

private:
    int m_updateCount = 0;
};

// A batch of changes that ends however the block is left, errors included.
class TStringsUpdate {
public:
    explicit TStringsUpdate(TStrings* strings)
        : m_strings(strings)
    {
        m_strings->BeginUpdate();
    }
    ~TStringsUpdate() { m_strings->EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TStrings* m_strings;
};

class TStringList : public TStrings {
    Q_OBJECT
    // Keeps the strings in case-insensitive order; Add then inserts in place.
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)

public:
    explicit TStringList(QObject* parent = nullptr);

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool value);
    Q_INVOKABLE void Sort();

    void Put(int index, const QString& s) override;
    void PutObject(int index, QObject* object) override;
    int Add(const QString& s) override;
    void Insert(int index, const QString& s) override;
    void Delete(int index) override;
    void Clear() override;

protected:
    QString Get(int index) const override;
    int GetCount() const override { return int(m_items.size()); }
    QObject* GetObject(int index) const override;

private:
    struct Item {
        QString string;
        QObject* object = nullptr;
    };
    void CheckIndex(int index) const;
    void InsertItem(int index, const QString& s);

    QList<Item> m_items;
    bool m_sorted = false;
};
