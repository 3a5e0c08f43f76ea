#pragma once

#include <string>
#include <vector>

namespace mavrel {

// Produces every permutation of its input characters, each arrangement of
// positions once (repeated characters give repeated results).
class Recursion {
public:
    std::vector<char> MakeCharArray(const std::string& input);
    void CalcPermutation(int k);
    void OutputPermutation(const std::vector<int>& value);

    const std::vector<char>& InputSet() const { return inputSet_; }
    void SetInputSet(std::vector<char> set) { inputSet_ = std::move(set); }
    int PermutationCount() const { return permutationCount_; }
    const std::vector<std::vector<char>>& Permutations() const { return permutations_; }

private:
    int elementLevel_ = -1;
    int numberOfElements_ = 0;
    std::vector<int> permutationValue_;
    std::vector<char> inputSet_;
    int permutationCount_ = 0;
    std::vector<std::vector<char>> permutations_;
};

}  // namespace mavrel
