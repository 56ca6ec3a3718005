#include "generation/favourable_element_boxes.h"

#include "generation/super_lucky.h"

namespace langyue {

ElementBoxes boxes_for_favourable_elements(ElementBoxes boxes, const FavourableElements& advice) {
    for (ElementBoxes::Master master : {ElementBoxes::kMust, ElementBoxes::kForbidden}) {
        if (!boxes.master_checked[master]) {
            boxes.master_checked[master] = true;
            click_master_box(boxes, master);
        }
    }
    for (size_t i = 0; i < kDisplayOrder.size(); ++i) {
        boxes.ticked[ElementBoxes::kMust][i] = advice.is_favourable(kDisplayOrder[i]);
        boxes.ticked[ElementBoxes::kForbidden][i] = advice.is_unfavourable(kDisplayOrder[i]);
    }
    return boxes;
}

}  // namespace langyue
