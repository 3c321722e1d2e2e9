// The store's item dialogs behind IPimItem::display: picks the appointment, task or contact
// dialog by the item's kind, shows it modally and, on OK, writes the fields into the item and
// saves it.
#pragma once

#include "platform/store/objectmodel.h"

class QWidget;

class CItemDialogs : public IItemDialogs
{
public:
    explicit CItemDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    bool showItem(IPimItem &item, bool openOnEditPage) override;

private:
    QWidget *m_parent;
};
