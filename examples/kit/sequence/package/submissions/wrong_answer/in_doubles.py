# Wrong: the numbers sorted as doubles, which lose the last digits of the large ones.
import sys

numbers = [float(x) for x in sys.stdin.read().split()[1:]]
print(" ".join(str(int(x)) for x in sorted(numbers)))
