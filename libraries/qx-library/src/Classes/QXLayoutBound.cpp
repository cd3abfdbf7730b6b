/*
 * Connects a loaded layout to the object at its root. The hooks first check that the target is
 * this object, then pass a binding to the subclass's bindMember or bindHandler, which tries its
 * names against it. A matching handler becomes the active click callback, and a fixed selector is
 * returned to report the match.
 */
#include "QXLayoutBound.h"

#include "QXUiWidgetCallback.h"
#include "engine/layout/LayoutReader.h"

namespace qx {

bool MemberBinding::isNamed(std::string_view name) const {
    while (name.ends_with('_')) {
        name.remove_suffix(1);
    }
    return name == name_;
}

bool HandlerBinding::isNamed(std::string_view name) const {
    return engine::withoutScope(name) == engine::withoutScope(name_);
}

void HandlerBinding::setClickHandler(std::function<void()> handler) const {
    detail::UiWidgetCallback::getInstance()->setActiveClickCallback(
        [target = &target_, handler = std::move(handler)](engine::Object*) {
            // The handler may remove its own node from the tree, and must still finish.
            const engine::Handle<engine::Object> kept = target;
            handler();
        });
}

bool LayoutBound::is(const engine::Object* target) const {
    // The cast finds the Object part of the complete object, whose address may differ from this.
    return target && target == dynamic_cast<const engine::Object*>(this);
}

bool LayoutBound::onAssignMember(engine::Object* target, std::string_view name,
                                 engine::Node* node) {
    return is(target) && bindMember({name, node});
}

std::vector<std::string> LayoutBound::findUnboundMembers() {
    std::vector<std::string> unbound;
    // This binding never reports a match, so a chain of || in bindMember runs to its end and
    // visits each field.
    bindMember(MemberBinding(unbound));
    return unbound;
}

engine::MenuSelector LayoutBound::onResolveSelector(engine::Object* target, std::string_view name) {
    if (is(target) && bindHandler({name, *target})) {
        return static_cast<engine::MenuSelector>(&detail::DummyRef::dummyFunction);
    }
    return nullptr;
}

engine::Node* readLayout(const std::string& name) {
    return engine::LayoutReader(engine::loaderLibrary()).read(name);
}

} // namespace qx
