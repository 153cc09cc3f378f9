/*
 * Builds menu and widget labels that pair an image with text, using FLTK's multi label.
 * make_icon_label allocates the label; its pointer must be stored as the item's or widget's label
 * before set_icon_label picks the image for the active or inactive state. toggle_icon_labels
 * switches the registered labels between image with text and text alone. A map shared by these
 * functions holds the images and also tells which label pointers were made here. free_icon_label
 * releases the label, its text and its images together.
 */
#include "icon_label.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>

#include <cstring>
#include <map>

namespace {

// Each icon label's images: the active one at 0, the greyed one at 1 (made
// when first needed).
using IconMap = std::map<Fl_Multi_Label*, Fl_Image**>;

// Null until the first label is made; lookups before that find nothing.
IconMap* imap = nullptr;

// Stands in for a missing image so text-only entries stay aligned.
const char* clear_row_icon[] = {
    "16 1 1 1",
    "     c None",
    "                ",
};

// The label type of the image part in text-only form: draws nothing and
// takes no room.
void draw_empty(const Fl_Label*, int, int, int, int, Fl_Align) {}
void measure_empty(const Fl_Label*, int& w, int& h) {
    w = 0;
    h = 0;
}

// The text allocation starts two blanks before the text proper.
const int kGap = 2;

// Compares pointers without reading through them, so a label that is an ordinary string can be
// looked up too.
Fl_Image** find_images(const void* label) {
    if (!imap || !label) return nullptr;
    auto it = imap->find(const_cast<Fl_Multi_Label*>(static_cast<const Fl_Multi_Label*>(label)));
    return it == imap->end() ? nullptr : it->second;
}

Fl_Multi_Label* as_multi(const char* label) { return reinterpret_cast<Fl_Multi_Label*>(const_cast<char*>(label)); }

bool is_inactive(const Fl_Menu_Item* item) { return (item->flags & FL_MENU_INACTIVE) != 0; }
// Looks at the widget's own flag, not at whether its parents are active.
bool is_inactive(const Fl_Widget* widget) { return !widget->active(); }

const char* label_of(const Fl_Menu_Item* item) { return item->text; }
const char* label_of(const Fl_Widget* widget) { return widget->label(); }

void show_image(Fl_Menu_Item* item, Fl_Multi_Label* ml, Fl_Image* image) {
    image->label(item);  // registers the toolkit's image label type
    ml->label(item);
    item->labeltype(_FL_MULTI_LABEL);
}

void show_image(Fl_Widget* widget, Fl_Multi_Label* ml, Fl_Image* image) {
    // The image label type is registered only through a menu item.
    Fl_Menu_Item scratch = {};
    image->label(&scratch);
    widget->image(image);
    ml->label(widget);
    widget->labeltype(_FL_MULTI_LABEL);
}

// Start of the text allocation, whichever form the label is in.
char* text_start(Fl_Multi_Label* ml) {
    if (ml->typea == _FL_IMAGE_LABEL) return const_cast<char*>(ml->labelb);
    // In text-only form labela points past the two blanks, and delete[] needs the address that
    // new[] returned.
    return const_cast<char*>(ml->labela) - kGap;
}

void delete_label(Fl_Multi_Label* ml, Fl_Image** images) {
    delete images[0];
    delete images[1];
    delete[] images;
    // text_start reads the label, so the text must go before the label itself is deleted.
    delete[] text_start(ml);
    imap->erase(ml);
    delete ml;
}

}  // namespace

Fl_Multi_Label* make_icon_label(const char* text, Fl_Image* image) {
    static IconMap* imap_ = nullptr;
    if (!imap_) {
        imap_ = new IconMap;
        imap = imap_;
        Fl::set_labeltype(FL_FREE_LABELTYPE, draw_empty, measure_empty);
    }
    if (!text) text = "";

    Fl_Image** images = new Fl_Image*[2];
    // The label takes ownership of the image passed in; delete_label deletes it.
    images[0] = image ? image : new Fl_Pixmap(clear_row_icon);
    images[1] = nullptr;

    size_t len = strlen(text);
    // Two blanks, the text and its closing zero: "Cut" takes 3 + 3 = 6 bytes.
    char* copy = new char[len + 3];
    copy[0] = ' ';
    copy[1] = ' ';
    memcpy(copy + kGap, text, len + 1);

    Fl_Multi_Label* ml = new Fl_Multi_Label;
    // The image half stays empty until set_icon_label fills it in.
    ml->labela = nullptr;
    ml->typea = _FL_IMAGE_LABEL;
    ml->labelb = copy;
    ml->typeb = FL_NORMAL_LABEL;

    Fl_Image**& slot = (*imap)[ml];
    delete[] slot;  // only a recycled pointer can have a stale entry
    slot = images;
    return ml;
}

// Shared by items and widgets. A label that is not in the map is left unchanged.
template <class T>
void set_icon_label_(T* o) {
    Fl_Multi_Label* ml = as_multi(label_of(o));
    Fl_Image** images = find_images(ml);
    if (!images) return;
    int state = is_inactive(o) ? 1 : 0;
    if (!images[state]) {
        // Slot 0 is filled when the label is made, so the missing image is the greyed one and
        // there is a source to copy.
        Fl_Image* other = images[1 - state];
        images[state] = other->copy(other->w(), other->h());
        // Keeps about a third of the image's own colour and mixes in grey for the rest; working on
        // a copy leaves the active image as it was.
        images[state]->color_average(FL_GRAY, 0.33f);
    }
    Fl_Image* image = images[state];
    // The image sits in the first half in image form and in the second in text-only form, so a
    // state change also works after a toggle.
    if (ml->typea == _FL_IMAGE_LABEL) ml->labela = reinterpret_cast<const char*>(image);
    else ml->labelb = reinterpret_cast<const char*>(image);
    show_image(o, ml, image);
}

template void set_icon_label_<Fl_Menu_Item>(Fl_Menu_Item*);
template void set_icon_label_<Fl_Widget>(Fl_Widget*);

void set_icon_label(Fl_Menu_Item* item) { set_icon_label_(item); }

void set_icon_label(Fl_Widget* widget) {
    set_icon_label_(widget);
    widget->image(nullptr);  // the image is drawn once, inside the label
}

void set_active(Fl_Menu_Item* item, bool active) {
    if (active) item->flags &= ~FL_MENU_INACTIVE;
    else item->flags |= FL_MENU_INACTIVE;
    // The flag alone does not change the picture; setting the label again swaps in the image for
    // the new state.
    if (item->labeltype() == _FL_MULTI_LABEL) set_icon_label(item);
}

void set_active(Fl_Widget* widget, bool active) {
    if (active) widget->activate();
    else widget->deactivate();
    if (widget->labeltype() == _FL_MULTI_LABEL) set_icon_label(widget);
}

// Edits the labels in place, so items and widgets keep their pointers. Nothing is redrawn here.
void toggle_icon_labels() {
    if (!imap) return;
    for (auto& entry : *imap) {
        Fl_Multi_Label* ml = entry.first;
        const char* a = ml->labela;
        ml->labela = ml->labelb;
        ml->labelb = a;
        if (ml->typea == _FL_IMAGE_LABEL) {
            ml->typea = FL_NORMAL_LABEL;
            ml->typeb = FL_FREE_LABELTYPE;
            // After the swap labela points at "  Cut"; moving on by two drops the blanks that
            // separated the text from the image. The other branch steps back to the start again.
            ml->labela += kGap;
        } else {
            ml->typea = _FL_IMAGE_LABEL;
            ml->typeb = FL_NORMAL_LABEL;
            ml->labelb -= kGap;
        }
    }
}

namespace {

// Returns a pointer into the label's own storage, which ends with free_icon_label. A multi label
// that was not made here gives null.
template <class T>
const char* icon_label_text(T* o) {
    if (o->labeltype() != _FL_MULTI_LABEL) return label_of(o);
    Fl_Multi_Label* ml = as_multi(label_of(o));
    if (!find_images(ml)) return nullptr;
    if (ml->typea == _FL_IMAGE_LABEL) return ml->labelb + kGap;
    return ml->labela;
}

}  // namespace

const char* get_icon_label_text(Fl_Menu_Item* item) { return icon_label_text(item); }

const char* get_icon_label_text(Fl_Widget* widget) { return icon_label_text(widget); }

void free_icon_label(Fl_Menu_Item* item) {
    // A plain label is deleted as an array, so its text must have come from new char[].
    if (item->labeltype() == FL_NORMAL_LABEL) {
        delete[] item->text;
        item->text = nullptr;
        return;
    }
    Fl_Multi_Label* ml = as_multi(item->text);
    Fl_Image** images = find_images(ml);
    if (!images) return;
    // Cleared first, so the item does not keep a pointer to the deleted label.
    item->text = nullptr;
    delete_label(ml, images);
}

void free_icon_label(Fl_Widget* widget) {
    if (widget->labeltype() == FL_NORMAL_LABEL) {
        delete[] widget->label();
        widget->label(nullptr);
        return;
    }
    Fl_Multi_Label* ml = as_multi(widget->label());
    // A label not found in the map stays attached and is not freed.
    Fl_Image** images = find_images(ml);
    if (!images) return;
    widget->label(nullptr);
    delete_label(ml, images);
}
