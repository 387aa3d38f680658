#pragma once
// Names of parameterised test cases made from the case's own `name` field, so that each
// case has the same readable name in every build (ctest -R can pick it) and a failure
// says which case it was. GoogleTest takes only letters, digits and underscores: every
// run of other characters becomes one underscore.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name.push_back(c);
        } else if (!name.empty() && name.back() != '_') {
            name.push_back('_');
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P for a parameter with a `name` field.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return caseName(info.param.name);
    }
};
