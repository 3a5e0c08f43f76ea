#include "session/Recursion.h"

namespace mavrel {

std::vector<char> Recursion::MakeCharArray(const std::string& input) {
    numberOfElements_ = static_cast<int>(input.size());
    permutationValue_.resize(input.size(), 0);
    return std::vector<char>(input.begin(), input.end());
}

void Recursion::CalcPermutation(int k) {
    ++elementLevel_;
    permutationValue_[static_cast<std::size_t>(k)] = elementLevel_;
    if (elementLevel_ == numberOfElements_) {
        OutputPermutation(permutationValue_);
    } else {
        for (int i = 0; i < numberOfElements_; ++i) {
            if (permutationValue_[static_cast<std::size_t>(i)] == 0)
                CalcPermutation(i);
        }
    }
    --elementLevel_;
    permutationValue_[static_cast<std::size_t>(k)] = 0;
}

void Recursion::OutputPermutation(const std::vector<int>& value) {
    std::vector<char> out(static_cast<std::size_t>(numberOfElements_));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = inputSet_.at(static_cast<std::size_t>(value[i] - 1));
    permutations_.push_back(std::move(out));
    ++permutationCount_;
}

}  // namespace mavrel
