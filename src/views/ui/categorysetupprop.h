// CCategorySetupProp: the "Categories" page of the options sheet: the category list (each
// category in its colour with its picture), the picture list, the colour button, "Custom" and
// "..." for a custom 8 x 8 picture, and the custom picture drawn in its frame. The rules are
// CCategorySetupModel's; the page works on its copies, which the view takes back on OK.
#pragma once

#include "views/categorysetupmodel.h"
#include "views/ui/optionssheet.h"

#include <QWidget>

class CColourPicker;
class CListColorCtrl;
class QCheckBox;
class QLabel;
class QPushButton;

class CCategorySetupProp : public QWidget, public IOptionsPage
{
    Q_OBJECT
public:
    CCategorySetupProp(const CCategoryTable &categories, const CCustomIconTable &icons, IUi &ui, bool landscape);

    // IOptionsPage: the page keeps no sheet values of its own.
    QWidget *widget() override { return this; }
    void load(const COptionsValues &) override {}
    void store(COptionsValues &) const override {}

    // OK on the sheet: the current category's edits are committed.
    void commit() { m_model.commit(); }
    // Makes that category current, as a tap on its row does.
    void selectCategory(int index);
    CCategorySetupModel &model() { return m_model; }
    CListColorCtrl *categoryList() const { return m_categories; }
    CListColorCtrl *pictureList() const { return m_pictures; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeControls();
    void fillCategoryList();
    void showCurrent();

    CCategorySetupModel m_model;
    bool m_landscape;
    CListColorCtrl *m_categories = nullptr;
    CListColorCtrl *m_pictures = nullptr;
    QLabel *m_name = nullptr;
    CColourPicker *m_colour = nullptr;
    QCheckBox *m_custom = nullptr;
    QPushButton *m_browse = nullptr;
};
