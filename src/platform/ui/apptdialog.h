// The store's appointment dialog: subject, location, start, end, all day, reminder, busy
// status, sensitivity, categories, recurrence and note (start and end in local time).
#pragma once

#include "platform/ui/itemdialogbase.h"

class CApptDialog : public CItemDialogBase
{
    Q_OBJECT
public:
    CApptDialog(IPimItem &item, bool openOnEditPage, QWidget *parent = nullptr);

protected:
    QString summaryHtml() const override;
};
