#pragma once

#include "QXCreateInstance.h"
#include "engine/core/Assert.h"
#include "engine/layout/LayoutHooks.h"

#include <string>
#include <vector>

namespace qx {

/// A node that a layout file names, looking for its field.
class MemberBinding {
public:
    MemberBinding(std::string_view name, engine::Node* node) : name_(name), node_(node) {}
    /// Binds nothing, and notes the name of every field that it finds null.
    explicit MemberBinding(std::vector<std::string>& unbound) : unbound_(&unbound) {}

    /// Stores the node if it has this name, trailing underscores aside. A node of another type
    /// leaves the field null, and fails a check at the caller's line.
    template <class T>
    bool to(std::string_view name, T*& field,
            engine::SourcePlace place = engine::SourcePlace::here()) const {
        if (unbound_ && !field) {
            unbound_->emplace_back(name);
        }
        if (unbound_ || !isNamed(name)) {
            return false;
        }
        field = dynamic_cast<T*>(node_);
        engine::check(field != nullptr, place);
        return true;
    }

private:
    bool isNamed(std::string_view name) const;

    std::string_view name_;
    engine::Node* node_ = nullptr;
    std::vector<std::string>* unbound_ = nullptr;
};

/// A handler that a layout file names for a widget, looking for its member function.
class HandlerBinding {
public:
    HandlerBinding(std::string_view name, engine::Object& target) : name_(name), target_(target) {}

    /// Makes the function the widget's click handler if it has this name. Only the text after the
    /// last "::" counts, here and in the file.
    template <class Self>
    bool to(std::string_view name, void (Self::*handler)()) const {
        if (!isNamed(name)) {
            return false;
        }
        setClickHandler([self = &dynamic_cast<Self&>(target_), handler] { (self->*handler)(); });
        return true;
    }

private:
    bool isNamed(std::string_view name) const;
    void setClickHandler(std::function<void()> handler) const;

    std::string_view name_;
    engine::Object& target_;
};

/// The mix-in of a class that is the root of a layout file. It overrides the hooks that it needs:
///
///     class PopupDialog : public BaseDialog, public qx::LayoutBound {
///     public:
///         static PopupDialog* create() { return qx::createInstance<PopupDialog>(); }
///         static PopupDialog* openNode() { return qx::openLayout<PopupDialog>("popup_dialog"); }
///         ...
///     bool PopupDialog::bindMember(const MemberBinding& binding) {
///         return binding.to("titleLabel", titleLabel_) || binding.to("icon", icon_);
///     }
///     bool PopupDialog::bindHandler(const HandlerBinding& binding) {
///         return binding.to("onOkButtonPressed", &PopupDialog::onOkButtonPressed);
///     }
class LayoutBound : public engine::MemberAssigner,
                    public engine::SelectorResolver,
                    public engine::NodeLoadedListener {
public:
    bool onAssignMember(engine::Object* target, std::string_view name, engine::Node* node) final;
    engine::MenuSelector onResolveSelector(engine::Object* target, std::string_view name) final;
    void onNodeLoaded() override {}

    /// The members that the class asks for and its layout has not named.
    std::vector<std::string> findUnboundMembers();

protected:
    using MemberBinding = qx::MemberBinding;
    using HandlerBinding = qx::HandlerBinding;

    virtual bool bindMember(const MemberBinding& /*binding*/) { return false; }
    virtual bool bindHandler(const HandlerBinding& /*binding*/) { return false; }

private:
    bool is(const engine::Object* target) const;
};

/// Reads a layout by its bare name with the process-wide loaders. Null when it can't be read.
engine::Node* readLayout(const std::string& name);

/// The root of a layout, autoreleased. Null when it can't be read or its root is no T.
template <class T>
T* openLayout(const std::string& name) {
    return dynamic_cast<T*>(readLayout(name));
}

} // namespace qx
