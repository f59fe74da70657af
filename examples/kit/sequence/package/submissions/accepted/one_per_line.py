# The numbers sorted, one a line.
import sys

numbers = sys.stdin.read().split()[1:]
print("\n".join(sorted(numbers, key=int)))
