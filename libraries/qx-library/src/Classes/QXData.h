#pragma once

#include "QXDataHandler.h"
#include "QXDataTraits.h"
#include "QXToString.h"

namespace qx {

/// The types of the parts that make up a stored value's key.
template <class... KeyParts>
struct DataFormat {};

/// Names a stored value and binds its id to its type:
///
///     using SoundDataInfo = qx::DataInfo<0, bool>;
///     qx::set<SoundDataInfo>(!qx::get<SoundDataInfo>());
template <std::size_t DataId, class Value, class KeyFormat = DataFormat<>,
          class ValueTraits = DataTraits<Value>>
struct DataInfo {
    static constexpr std::size_t Id = DataId;
    using ValueType = Value;
    using Format = KeyFormat;
    using Traits = ValueTraits;
};

namespace detail {

template <class... KeyParts>
std::string makeKey(DataFormat<KeyParts...>, const std::type_identity_t<KeyParts>&... parts) {
    return toString(parts...);
}

} // namespace detail

template <class Info, class... KeyParts>
void set(const typename Info::ValueType& value, const KeyParts&... parts) {
    detail::set0(Info::Id, detail::makeKey(typename Info::Format{}, parts...),
                 Info::Traits::store(value));
}

/// When no handler answers, this is the value of the empty text, which for most types throws.
template <class Info, class... KeyParts>
typename Info::ValueType get(const KeyParts&... parts) {
    std::string text;
    detail::get0(Info::Id, detail::makeKey(typename Info::Format{}, parts...), text);
    return Info::Traits::load(text);
}

} // namespace qx
