// Icon labels: a small image followed by text, for widgets and menu items.
//
// An icon label is an Fl_Multi_Label made by make_icon_label(). Store the
// returned pointer as the item's text or the widget's label, then call
// set_icon_label() or set_active() before it is drawn. While the item or
// widget is inactive the label shows a greyed copy of its image, made on
// first use. toggle_icon_labels() switches every icon label between the
// icon form (image, then two blanks and the text) and a text-only form.
//
// The label owns its text and its images: free_icon_label() deletes the
// image that was given to make_icon_label(), so an image shared with other
// labels or widgets must not go to a label that will be freed.
#ifndef QUORVA_ICON_LABEL_H
#define QUORVA_ICON_LABEL_H

#include <FL/Fl_Image.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Multi_Label.H>
#include <FL/Fl_Widget.H>

// Makes an icon label in icon form. A null text counts as empty; a null
// image stands for a transparent 16 by 1 image, so text-only entries line
// up with the ones that have icons.
Fl_Multi_Label* make_icon_label(const char* text, Fl_Image* image = nullptr);

// Applies the icon label held in the item's text (the widget's label),
// choosing the normal or greyed image by the item's (widget's) state.
// Anything that is not an icon label is left alone.
template <class T>
void set_icon_label_(T* o);
void set_icon_label(Fl_Menu_Item* item);
void set_icon_label(Fl_Widget* widget);

// Activates or deactivates the item (widget) and shows the matching image.
void set_active(Fl_Menu_Item* item, bool active);
void set_active(Fl_Widget* widget, bool active);

// Switches every icon label between icon form and text-only form. Nothing
// is redrawn; the caller redraws what it shows.
void toggle_icon_labels();

// The text of the label without the blanks that separate it from the image;
// a plain label's text as it is; null for a multi label that is not ours.
const char* get_icon_label_text(Fl_Menu_Item* item);
const char* get_icon_label_text(Fl_Widget* widget);

// Frees the icon label (or a plain label text allocated with new[]) and
// clears it from the item or widget.
void free_icon_label(Fl_Menu_Item* item);
void free_icon_label(Fl_Widget* widget);

#endif
