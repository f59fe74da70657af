# Wrong: the mean rounded down to a whole number.
import sys

numbers = [int(x) for x in sys.stdin.read().split()[1:]]
print(sum(numbers) // len(numbers))
