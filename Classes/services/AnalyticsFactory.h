#pragma once

#include "services/AnalyticsInterface.h"

#include <memory>

namespace vorlisk {

/// Makes an analytics service from its type.
class AnalyticsFactory {
public:
    enum class Type { Default, Google, Null };

    static std::unique_ptr<AnalyticsInterface> create(Type type);
};

} // namespace vorlisk
