#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines its children up in order, each centred across the view. It is vertical
/// by default.
class ListView : public ScrollView {
public:
    static ListView* create();
    std::string getDescription() const override { return "ListView"; }

    /// Appends an item. The items are the view's children.
    void addItem(Widget* item);
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(getChildren().size()); }
    /// The gap between two items.
    void setItemsMargin(float margin);

    /// Adding and removing items does this; call it after resizing one.
    void layOut() override;

    void removeChild(Node* child, bool cleanUp = true) override;

protected:
    /// Prepares an item for its place. A list leaves it at its own size.
    virtual void remedyLayoutParameter(Widget* /*item*/) {}
    virtual Range measureRange(float contentLength) const;
    /// How far the centre of each item lies from the start of the content.
    const std::vector<float>& getItemCenters() const { return itemCenters_; }

private:
    float itemsMargin_ = 0;
    std::vector<float> itemCenters_;
};

} // namespace engine
