#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

namespace ol {

/// Pages by identifier, of which one shows. The first to be added is selected. It draws no tabs unless told to,
/// and takes the size of the selected page.
class OLTabView : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString identifier;
        QWidget* view = nullptr;
        QString label = {};
    };

    explicit OLTabView(QWidget* parent = nullptr);
    OLTabView(std::initializer_list<Item> items);
    ~OLTabView() override;

    void setShowsTabs(bool showsTabs);

    /// A null view stands for an empty container. An item goes by itself when its view is deleted.
    void addItem(const Item& item);
    /// Selects a neighbour if need be. The view stays a hidden child, for its controller to delete.
    void removeItem(const QString& identifier);

    int count() const;
    bool hasItem(const QString& identifier) const;
    /// -1 for an unknown identifier.
    int indexOfItem(const QString& identifier) const;
    QWidget* viewOfItem(const QString& identifier) const;

    /// An unknown identifier, or an index outside the items, changes nothing.
    void selectItem(const QString& identifier);
    void selectItemAtIndex(int index);
    void selectPreviousItem();
    void selectNextItem();

    /// -1, empty and null while there is no item.
    int selectedIndex() const;
    QString selectedIdentifier() const;
    QWidget* selectedView() const { return m_selectedView; }

Q_SIGNALS:
    /// Another item shows now, whether the user or the program chose it.
    void didSelectItem(const QString& identifier);

private:
    int indexOfView(const QObject* view) const;
    void removeItemAtIndex(int index);

    QTabBar* m_tabBar;
    QWidget* m_pages;
    std::vector<Item> m_items;
    QWidget* m_selectedView = nullptr;
};

} // namespace ol
