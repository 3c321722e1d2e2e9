// The store's task dialog: subject, start, due, importance, complete, reminder, sensitivity,
// categories, recurrence and note. Task dates are local calendar days.
#pragma once

#include "platform/ui/itemdialogbase.h"

class CTaskDialog : public CItemDialogBase
{
    Q_OBJECT
public:
    CTaskDialog(IPimItem &item, bool openOnEditPage, QWidget *parent = nullptr);

protected:
    QString summaryHtml() const override;
};
