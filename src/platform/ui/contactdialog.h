// The store's contact dialog: names, file as, company, job title, every number, e-mail 1 to
// 3, web page, home, work and other address, birthday, anniversary, spouse, children,
// assistant, categories and note, on pages that fit a 240 x 320 screen.
#pragma once

#include "platform/ui/itemdialogbase.h"

class CContactDialog : public CItemDialogBase
{
    Q_OBJECT
public:
    CContactDialog(IPimItem &item, bool openOnEditPage, QWidget *parent = nullptr);

protected:
    QString summaryHtml() const override;
};
