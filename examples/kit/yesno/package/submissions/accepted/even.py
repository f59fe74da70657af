# yes or no, in lower case.
print("yes" if int(input()) % 2 == 0 else "no")
