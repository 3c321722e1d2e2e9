// CCategorySetupModel: the rules of the "Categories" options page over copies of the category
// table and the custom icon table, so that Cancel leaves the program's tables untouched; OK
// hands the copies back when modified() is set. The page shows one current category: its
// colour, its picture row (0 = no picture, r = built-in picture r - 1) or its custom picture.
// Edits of the current category are committed when another one is chosen and on OK.
#pragma once

#include "platform/canvas.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"

#include <QImage>

class IUi;

class CCategorySetupModel
{
public:
    // Rows of the picture list: none, then the built-in pictures but the last.
    static constexpr int kPictureRows = 108;
    static const QString &pictureFilter(); // the picture files "..." offers

    CCategorySetupModel(const CCategoryTable &categories, const CCustomIconTable &icons, IUi &ui);

    // Makes the first category current (a custom picture that does not load is reported with
    // "Unable to Load Custom Icon.").
    void open();
    // Commits the current category, then makes row `index` current ("Unable to Load Custom
    // Icon" when its custom picture does not load).
    void select(int index);
    // The page's controls as the user set them.
    void setColour(KColor colour) { m_colour = colour; }
    void setPictureRow(int row) { m_pictureRow = row; }
    // "Custom": on selects picture row 0 and the file button, off the picture list.
    void setCustom(bool on);
    // "...": asks for a picture file; an 8 x 8 picture is stored for the current category,
    // another size is refused with "Custom Icon Incorrect Size(8x8).", one that does not
    // decode is not stored. True when stored.
    bool browse();
    // Takes the page's values into the current category; a changed colour or icon sets
    // modified().
    void commit();

    int current() const { return m_current; }
    KColor colour() const { return m_colour; }
    int pictureRow() const { return m_pictureRow; }
    bool custom() const { return m_custom; }
    bool pictureListEnabled() const { return !m_custom; }
    bool browseEnabled() const { return m_custom; }
    const QImage &customPicture() const { return m_customPicture; }
    bool modified() const { return m_modified; }

    const CCategoryTable &categories() const { return m_categories; }
    const CCustomIconTable &icons() const { return m_icons; }
    // The category list's picture for a category: its built-in picture, -1 for none or custom.
    static int listPicture(const CCategoryItem &item);

private:
    void show(bool opening);

    CCategoryTable m_categories;
    CCustomIconTable m_icons;
    IUi &m_ui;
    int m_current = -1;
    KColor m_colour = 0;
    int m_pictureRow = 0;
    bool m_custom = false;
    QImage m_customPicture; // the one decoded custom picture the page keeps
    bool m_modified = false;
};
